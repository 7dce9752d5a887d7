:Header

 Sills OOIP Calculations

                (psia)    (RB/STB*psi)  #########UNITS
 Point               P   Eo / (Pi - P)    F / (Pi - P)
 -----  --------------  --------------  --------------
:Detail
 ###PT  #############P  #########YAXIS  #########XAXIS
:
