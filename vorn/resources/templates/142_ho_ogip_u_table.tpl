:Header

 Havlena & Odeh Calculations

        ############RV  (RB/Mscf)  (RB/Mscf)  (RB/Mscf)  ########RV1  ########RV2
 Point               F         Eg       Efwg  Eg + Efwg  F/Eg + Efwg  S/Eg + Efwg
 -----  --------------  ---------  ---------  ---------  -----------  -----------
:Detail                                                                         
 ###PT  #############F  #######EG  #####EFWG  ###EGEFWG  ####FEGEFWG  ####SEGEFWG
:
