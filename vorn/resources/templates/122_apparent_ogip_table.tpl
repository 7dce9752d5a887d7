:Header

 Apparent OGIP Calculations

        ############RV       (RB/Mscf)       (RB/Mscf)  ############GV
 Point              F               Eg            Efwg   Apparent OGIP
 -----  --------------  --------------  --------------  --------------
:Detail                                                                         
 ###PT  #############F  ############EG  ##########EFWG  ##########OGIP
:
