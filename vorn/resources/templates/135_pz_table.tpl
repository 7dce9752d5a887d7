:Header

 p/z Calculations

                                (psia)          (psia)  ############GV  ##########GVWO
 Point              A       (1 - A)p/z             p/z        Gp Total  #####GPWOLABEL
 -----  --------------  --------------  --------------  --------------  ##########LINE
:Detail                                                                         
 ###PT  #############A  ###########APZ  ############PZ  #######GPTOTAL  ##########GPWO
:
