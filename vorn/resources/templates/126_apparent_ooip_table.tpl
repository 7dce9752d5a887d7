:Header

 Apparent OOIP Calculations

        ############RV  ############LV       (RB/STB)        (RB/STB)  ########EGUNIT  ######EFWGUNIT  #######EOGUNIT
 Point               F   Apparent OOIP             Eo            Efwo  #######EGTITLE  #####EFWGTITLE  ######EOGTITLE
 -----  --------------  -------------- --------------  --------------  ########EGLINE  ######EFWGLINE  #######EOGLINE
:Detail                                                                         
 ###PT  #############F  ##########OOIP ############EO  ##########EFWO  ############EG  ##########EFWG  ###########EOG
:
