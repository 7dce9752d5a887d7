:Header

                       Analysis  Theory / Input          A/T Ratio
                 --------------  --------------  -----------------
:Detail
        INPUT##  ######ANALYSIS  ########THEORY  ##########ATRATIO
:ACRESHEADER

 Aquifer Constant Equivalents for ACRES
:ACRES
    ACRETITLE##  #######ACREVAL  ######ACREUNIT
: