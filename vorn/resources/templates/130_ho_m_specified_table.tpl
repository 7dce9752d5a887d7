:Header

 Havlena & Odeh Calculations

        ############RV   (RB/STB)   (RB/STB)  (RB/Mscf)  (RB/Mscf)   (RB/STB)
 Point               F         Eo       Efwo         Eg       Efwg        Eog
 -----  --------------  ---------  ---------  ---------  ---------  ---------
:Detail                                                                         
 ###PT  #############F  #######EO  #####EFWO  #######EG  #####EFWG  ######EOG
:
