object MarkupForm: TForm
  Caption = 'Caption markup'
  ClientWidth = 460
  ClientHeight = 150
  object Water: THalvane
    Left = 10
    Top = 10
    Width = 140
    Height = 60
    Caption = 'H_2_O'
    AllowSubAndSuperChars = True
    Font.Height = -16
  end
  object Energy: THalvane
    Left = 160
    Top = 10
    Width = 140
    Height = 60
    Caption = 'E = mc^2^'
    AllowSubAndSuperChars = True
    Font.Height = -16
  end
  object Escaped: THalvane
    Left = 310
    Top = 10
    Width = 140
    Height = 60
    Caption = 'a\^b and a\_b'
    AllowSubAndSuperChars = True
    Font.Height = -16
  end
  object Lines: THalvane
    Left = 10
    Top = 80
    Width = 210
    Height = 60
    Caption = 'A longer caption is broken at spaces into lines'
    Alignment = taLeftJustify
    CaptionDisplay = cdMiddleLeft
  end
  object Cut: THalvane
    Left = 230
    Top = 80
    Width = 220
    Height = 60
    Caption = 'CaptionNbLines 1 cuts what does not fit with an ellipsis'
    CaptionNbLines = 1
  end
end
