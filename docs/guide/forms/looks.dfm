object LooksForm: TForm
  Caption = 'Looks'
  ClientWidth = 500
  ClientHeight = 170
  Color = clTeal
  object PushButton: THalvane
    Left = 10
    Top = 10
    Width = 110
    Height = 40
    Caption = 'loButton'
  end
  object DownButton: THalvane
    Left = 130
    Top = 10
    Width = 110
    Height = 40
    Caption = 'loButton, down'
    AllowDown = True
    State = stDown
  end
  object FramedButton: THalvane
    Left = 250
    Top = 10
    Width = 110
    Height = 40
    Caption = 'hover frame'
    AllowFocus = True
    FocusColor = clYellow
  end
  object ClearButton: THalvane
    Left = 370
    Top = 10
    Width = 120
    Height = 40
    Caption = 'full transparency'
    AllowFullTransparency = True
  end
  object RaisedPanel: THalvane
    Left = 10
    Top = 60
    Width = 150
    Height = 100
    Caption = 'loPanel, bvRaised'
    Look = loPanel
  end
  object FramePanel: THalvane
    Left = 170
    Top = 60
    Width = 150
    Height = 100
    Caption = 'BevelInner bvLowered, BorderWidth 4'
    Look = loPanel
    BevelInner = bvLowered
    BevelWidth = 2
    BorderWidth = 4
    BackgroundColor = clSilver
  end
  object GradientPanel: THalvane
    Left = 330
    Top = 60
    Width = 160
    Height = 100
    Caption = 'loClickablePanel with a gradient'
    Font.Color = clWhite
    Look = loClickablePanel
    GradientEnabled = True
    GradientColor = clNavy
    BackgroundColor = clAqua
    GradientType = grTopToBottom
  end
end
