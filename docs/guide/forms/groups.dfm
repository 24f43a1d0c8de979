object GroupsForm: TForm
  Caption = 'Groups and toggles'
  ClientWidth = 370
  ClientHeight = 100
  object Red: THalvane
    Left = 10
    Top = 10
    Width = 80
    Height = 32
    Caption = 'Red'
    GroupIndex = 1
    State = stDown
    OnClick = ColourClick
  end
  object Green: THalvane
    Left = 100
    Top = 10
    Width = 80
    Height = 32
    Caption = 'Green'
    GroupIndex = 1
    OnClick = ColourClick
  end
  object Blue: THalvane
    Left = 190
    Top = 10
    Width = 80
    Height = 32
    Caption = 'Blue'
    GroupIndex = 1
    OnClick = ColourClick
  end
  object Bold: THalvane
    Left = 280
    Top = 10
    Width = 80
    Height = 32
    Caption = 'Bold'
    AllowDown = True
    OnClick = BoldClick
  end
  object Grid: THalvane
    Left = 10
    Top = 55
    Width = 80
    Height = 32
    Caption = 'Grid'
    GroupIndex = 2
    AllowAllUp = True
    OnClick = GridClick
  end
  object Push: THalvane
    Left = 100
    Top = 55
    Width = 80
    Height = 32
    Caption = 'Push'
    OnClick = PushClick
  end
end
