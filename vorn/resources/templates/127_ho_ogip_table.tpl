:Header

 Havlena & Odeh Calculations

        ############RV  (RB/Mscf)  (RB/Mscf)  (RB/Mscf)
 Point               F         Eg       Efwg  Eg + Efwg
 -----  --------------  ---------  ---------  ---------
:Detail                                                                         
 ###PT  #############F  #######EG  #####EFWG  ###EGEFWG
:
