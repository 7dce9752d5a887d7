:Title

        **ReportTitle

:
:Header
    (fraction)      (fraction)      (fraction)      (fraction)
          Sliq             Kro             Krg           Kg/Ko
--------------  --------------  --------------  --------------
:
:Detail
##########Sliq  ###########Kro  ###########Krg  #########Kg_Ko
:
