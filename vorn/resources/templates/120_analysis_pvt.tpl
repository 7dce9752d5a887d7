:Header

 Reservoir Pressure and PVT Data

        #######DH1 (Days)         (psia)       (RB/Mscf)       (vol/vol)        (RB/STB)  #######BOUNITS  #######RSUNITS
 Point  #######DH2   Time              P  #######BGTITLE  ########ZTITLE  #######BWTITLE  #######BOTITLE  #######RSTITLE
 -----  #######DH3 ------  -------------  --------------  --------------  --------------  ########BOLINE  ########RSLINE
:Detail
 ###PT  ########D1  ###T1  ############P  ############BG  #############Z  ############BW  ############BO  ############RS
:
