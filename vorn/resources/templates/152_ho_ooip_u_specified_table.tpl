:Header

 Havlena & Odeh Calculations

        ############RV   (RB/STB)   (RB/STB)   (RB/STB)  #############LV  #############LV1
 Point               F         Eo       Efwo  Eo + Efwo  F / (Eo + Efwo)  We / (Eo + Efwo)
 -----  --------------  ---------  ---------  ---------  ---------------  ----------------
:Detail
 ###PT  #############F  #######EO  #####EFWO  ###EOEFWO  ########FEOEFWO  ########WEEOEFWO
:
