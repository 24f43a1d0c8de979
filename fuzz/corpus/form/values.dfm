inherited Dlg: TForm1
  ClientWidth = 30
  ClientHeight = 20
  Ratio = 1.5E+02
  DesignSize = (
    30
    20)
  Columns = <
    item
      Width = 4
    end>
  Options = [opA, opB]
  Data = {0A0B}
  inline Frame1: TFrame1
  end
  object Unknown: TWidget [0]
    Caption = 'skipped'
  end
end
