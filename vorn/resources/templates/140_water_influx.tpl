:Header

 Water Influx Calculations - **AQFRTYPE

                (psia)           (psi) ############RV                ####DELTAPUNIT
 Point               P               S             We #######TDTITLE ###DELTAPTITLE
 -----  --------------  -------------- -------------- ########TDLINE ####DELTAPLINE
:Detail                                                                         
 ###PT  #############P  #############S ############WE ############TD ########DELTAP
:
