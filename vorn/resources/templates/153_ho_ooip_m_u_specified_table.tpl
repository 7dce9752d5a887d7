:Header

 Havlena & Odeh Calculations

        ############RV   (RB/STB)   (RB/STB)  (RB/Mscf)  (RB/Mscf)   (RB/STB)  ##########LV  ##########LV1
 Point               F         Eo       Efwo         Eg       Efwg        Eog       F / Eog       We / Eog
 -----  --------------  ---------  ---------  ---------  ---------  ---------  ------------  -------------
:Detail                                                                         
 ###PT  #############F  #######EO  #####EFWO  #######EG  #####EFWG  ######EOG  ########FEOG  ########WEEOG
:
