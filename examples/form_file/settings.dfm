object SettingsForm: TForm
  Caption = 'Settings'
  ClientWidth = 300
  ClientHeight = 110
  object SmallButton: THalvane
    Left = 10
    Top = 10
    Width = 90
    Height = 36
    Caption = 'Small'
    GroupIndex = 1
    State = stDown
    OnClick = SizeClick
  end
  object LargeButton: THalvane
    Left = 105
    Top = 10
    Width = 90
    Height = 36
    Caption = 'Large'
    GroupIndex = 1
    OnClick = SizeClick
  end
  object ApplyButton: THalvane
    Left = 200
    Top = 10
    Width = 90
    Height = 36
    Caption = 'Apply'
    OnClick = ApplyClick
  end
  object Status: THalvane
    Left = 10
    Top = 60
    Width = 280
    Height = 40
    Look = loPanel
    BevelOuter = bvLowered
    Caption = 'Nothing applied yet'
  end
end
