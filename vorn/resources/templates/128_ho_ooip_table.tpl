:Header

 Havlena & Odeh Calculations

        ############RV   (RB/STB)   (RB/STB)    (RB/STB)
 Point               F         Eo       Efwo  Eo + Efwo
 -----  --------------  ---------  ---------  ---------
:Detail                                                                         
 ###PT  #############F  #######EO  #####EFWO  ###EOEFWO
:
