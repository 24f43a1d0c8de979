object Form1: TForm1
  Left = 10
  Top = 10
  ClientWidth = 120
  ClientHeight = 80
  Caption = 'Buttons'
  Color = clBtnFace
  Font.Height = -11
  Font.Style = [fsBold]
  object Back: THalvane
    Left = 0
    Top = 0
    Width = 120
    Height = 50
    Look = loPanel
    GradientEnabled = True
    GradientType = grTopToBottom
    BevelInner = bvLowered
    BevelWidth = 2
  end
  object One: THalvane
    Left = 4
    Top = 4
    Width = 50
    Height = 24
    Caption = 'x^2^ H_2_O'
    GroupIndex = 1
    State = stDown
  end
  object Two: THalvane
    Left = 58
    Top = 4
    Width = 50
    Height = 24
    Caption = 'Two'#13#10'lines'
    GroupIndex = 1
    AllowAllUp = True
    AutoSize = True
    CaptionDisplay = cdBitmapLeft
  end
end
