object F: TForm
  ClientWidth = 60
  ClientHeight = 40
  object P: TPanel
    Align = alClient
    object H: THalvane
      Align = alBottom
      Height = 12
      Caption = 'long ' +
        'caption'
      Alignment = taRightJustify
      Tag = $7F
    end
  end
end
