:Header

 Havlena & Odeh Calculations

        ############RV   (RB/STB)   (RB/STB)   (RB/STB)  #########LV  #######UNIT
 Point               F         Eo       Efwo  Eo + Efwo  F/(Eo+Efwo)  S/(Eo+Efwo)
 -----  --------------  ---------  ---------  ---------  -----------  -----------
:Detail                                                                         
 ###PT  #############F  #######EO  #####EFWO  ###EOEFWO  ####FEOEFWO  ####SEOEFWO
:
