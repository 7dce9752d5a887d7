:Title
   **CaseName
   **ReportName
   **ResData



:

:OGIP
   OGIP  = **OGIP **Units
:

:OOIP
   OOIP  = **OOIP **Units
:

:AquiferU
   U     = **U
:

:Error
   Error = **Error%
:

:NoPlot



   This analysis does not have a plot
:

:NoPlotOrSensitivity



   This analysis does not have a plot or a sensitivity
:
