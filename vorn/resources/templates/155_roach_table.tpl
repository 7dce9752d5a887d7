:Header

 Roach OGIP Calculations

                (psia)      (unitless)         (1/psi)  (######GV/psi)
 Point             p/z   (pi/zi)/(p/z)           Alpha            Beta 
 -----  --------------  --------------  --------------  --------------
:Detail                                                                       
 ###PT  ############PZ  ##########PIZI  #########ALPHA  ##########BETA
:
