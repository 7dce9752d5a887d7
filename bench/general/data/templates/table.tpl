:Title
                                **CaseName
                                **ReportName

:
:Header
    Step  Date        Pressure           Gp           Wp
:
:Detail
  ####Step  Date######  ##Pressure  ##########Gp  ##########Wp
: