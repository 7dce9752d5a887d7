:Title

        **ReportTitle

:
:Header
##########R0H0  ##########R0H1  ##########R0H2
##########R1H0  ##########R1H1  ##########R1H2
##########R2H0  ##########R2H1  ##########R2H2
:
:Pb

        **BubblePointPressure
:
:Detail
##########R0D0  ##########R0D1  ##########R0D2
:
