:Header

 Havlena & Odeh Calculations

        ############RV   (RB/STB)   (RB/STB)   (RB/STB)  (RB/Mscf)  (RB/Mscf)  (RB/Mscf)  ############LV  ###################LVGV
 Point               F         Eo       Efwo  Eo + Efwo         Eg       Efwg  Eg + Efwg   F/(Eo + Efwo)  (Eg + Efwg)/(Eo + Efwo)
 -----  --------------  ---------  ---------  ---------  ---------  ---------  ---------  --------------  -----------------------
:Detail                                                                         
 ###PT  #############F  #######EO  #####EFWO  ###EOEFWO  #######EG  #####EFWG  ###EGEFWG  #######FEOEFWO           ##EGEFWGEOEFWO
:
