:Title
                                **CaseName
                                **ReportName con##########

:
:Header
    Row  Date            Pressure      Volume  Remark
  -----  ------------  ----------  ----------  ----------------
:
:Detail
  ##Row  Date########  ##Pressure  ####Volume  Remark**********
:
:Summary

  Rows written: **Rows
  Largest volume: **Largest
: