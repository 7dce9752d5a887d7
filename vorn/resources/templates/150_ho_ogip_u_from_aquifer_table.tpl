:Header

 Havlena & Odeh Calculations

        ############RV  (RB/Mscf)  (RB/Mscf)  (RB/Mscf)  #############GV  #############GV1
 Point               F         Eg       Efwg  Eg + Efwg  F / (Eg + Efwg)  We / (Eg + Efwg)
 -----  --------------  ---------  ---------  ---------  ---------------  ----------------
:Detail
 ###PT  #############F  #######EG  #####EFWG  ###EGEFWG  ########FEGEFWG  ########WEEGEFWG
:
