:Header

 Havlena & Odeh Calculations

        ############RV   (RB/STB)   (RB/STB)  (RB/Mscf)  (RB/Mscf)  (RB/STB)  #########LV  #######UNIT
 Point               F         Eo       Efwo         Eg       Efwg       Eog        F/Eog        S/Eog
 -----  --------------  ---------  ---------  ---------  --------- ---------  -----------  -----------
:Detail                                                                         
 ###PT  #############F  #######EO  #####EFWO  #######EG  #####EFWG ######EOG  #######FEOG  #######SEOG
:
