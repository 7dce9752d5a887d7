:BeginPrediction
 ----------  Begin Prediction ----------
:RatesRatiosHeader

 Rates & Ratios vs. Time

 #######DH1  #########C1R1  #########C2R1  #########C3R1  #########C4R1  #########C5R1
       Time  #########C1R2  #########C2R2  #########C3R2  #########C4R2  #########C5R2
 ----------  #########C1R3  #########C2R3  #########C3R3  #########C4R3  #########C5R3
:RatesRatiosDetail
 ########D1  ###########C1  ###########C2  ###########C3  ###########C4  ###########C5
:

:CumulativeProductionInjHeader

 Cumulative Production & Injection vs. Time

 #######DH1  #########C1R1  #########C2R1  #########C3R1  #########C4R1  #########C5R1
       Time  #########C1R2  #########C2R2  #########C3R2  #########C4R2  #########C5R2
 ----------  #########C1R3  #########C2R3  #########C3R3  #########C4R3  #########C5R3
:CumulativeProductionInjDetail
 ########D1  ###########C1  ###########C2  ###########C3  ###########C4  ###########C5
:

:Constants

 Aquifer Constants

                    U  #########C1R1  #########C2R1  #########C3R1
         ------------  #########C1R2  #########C2R2  #########C3R2
         ###########U  #########C1R3  #########C2R3  #########C3R3

         OOIP     **OOIP
         OGIP     **OGIP
:

:ActualPressureHeader

 Observed Reservoir Pressure History

 #######DH1 (Days)       (psia)
 #######DH2   Time            P
 #######DH3 ------  -----------
:ActualPressureDetail
 ########D1  ###T1  ##########P
:

:PressureHeader

 Calculated Reservoir Pressure History

 #######DH1 (Days)       (psia)  ######SUNITS  #####WEUNITS  #####SOUNITS
 #######DH2   Time            P             S            We  #####SOTITLE
 #######DH3 ------  -----------  ------------  ------------  ######SOLINE
:PressureDetail
 ########D1  ###T1  ##########P  ###########S  ##########WE  ##########SO
:

:PVTHeader

 #######DH1 (Days)       (psia)     (RB/Mscf)      (RB/STB)  #####BOUNITS  #####RSUNITS
 #######DH2   Time            P            Bg            Bw  #####BOTITLE  #####RSTITLE
 #######DH3 ------  -----------  ------------  ------------  ######BOLINE  ######RSLINE
:PVTDetail
 ########D1  ###T1  ##########P  ##########BG  ##########BW  ##########BO  ##########RS
:

:CumHeader

 #######DH1 (Days)  ######WPUNITS  #######GIUNITS  #######WIUNITS  #######NPUNITS  #######GPUNITS                                                                     
 #######DH2   Time             Wp              Gi              Wi              Np              Gp
 #######DH3 ------  -------------  --------------  --------------  --------------  --------------
:CumDetail                                                                                              
 ########D1  ###T1  ###########WP  ############GI  ############WI  ############NP  ############GP
:

:FHeader

 #######DH1 (Days)  #######FUNITS  ######EOUNITS  #####EFWOUNITS  #######EGUNITS  #####EFWGUNITS                                                                    
 #######DH2   Time              F             Eo            Efwo              Eg            Efwg
 #######DH3 ------  -------------  -------------  --------------  --------------  --------------
:FDetail                                                                                                             
 ########D1  ###T1  ############F  ###########EO  ##########EFWO  ############EG  ##########EFWG
:

:VoidageRateHeader

 Voidage Rate Calculations

 #######DH1         (psia)  #########C1R1  #########C2R1  #########C3R1  #########C4R1  #########C5R1  #########C6R1
       Time              P  #########C1R2  #########C2R2  #########C3R2  #########C4R2  #########C5R2  #########C6R2
 ----------  -------------  #########C1R3  #########C2R3  #########C3R3  #########C4R3  #########C5R3  #########C6R3
:VoidageRateDetail
 ########D1  ############P  ###########C1  ###########C2  ###########C3  ###########C4  ###########C5  ###########C6
:

:InfluxInjectionRateHeader

 Influx & Injection Rate Calculations

 #######DH1         (psia)  #########C1R1  #########C2R1  #########C3R1  #########C4R1  #########C5R1  #########C6R1
       Time              P  #########C1R2  #########C2R2  #########C3R2  #########C4R2  #########C5R2  #########C6R2
 ----------  -------------  #########C1R3  #########C2R3  #########C3R3  #########C4R3  #########C5R3  #########C6R3
:InfluxInjectionRateDetail
 ########D1  ############P  ###########C1  ###########C2  ###########C3  ###########C4  ###########C5  ###########C6
:

:CumulativeVoidageHeader

 Cumulative Voidage Calculations

 #######DH1         (psia)  #########C1R1  #########C2R1  #########C3R1  #########C4R1  #########C5R1  #########C6R1
       Time              P  #########C1R2  #########C2R2  #########C3R2  #########C4R2  #########C5R2  #########C6R2
 ----------  -------------  #########C1R3  #########C2R3  #########C3R3  #########C4R3  #########C5R3  #########C6R3
:CumulativeVoidageDetail
 ########D1  ############P  ###########C1  ###########C2  ###########C3  ###########C4  ###########C5  ###########C6
:

:CumulativeInfluxInjectionHeader

 Cumulative Influx & Injection Calculations

 #######DH1         (psia)  #########C1R1  #########C2R1  #########C3R1  #########C4R1  #########C5R1  #########C6R1
       Time              P  #########C1R2  #########C2R2  #########C3R2  #########C4R2  #########C5R2  #########C6R2
 ----------  -------------  #########C1R3  #########C2R3  #########C3R3  #########C4R3  #########C5R3  #########C6R3
:CumulativeInfluxInjectionDetail
 ########D1  ############P  ###########C1  ###########C2  ###########C3  ###########C4  ###########C5  ###########C6
:

:CumulativeDriveIndexHeader

 Cumulative Drive Index Calculations

 #######DH1         (psia)  #########C1R1  #########C2R1  #########C3R1  #########C4R1  #########C5R1  #########C6R1
       Time              P  #########C1R2  #########C2R2  #########C3R2  #########C4R2  #########C5R2  #########C6R2
 ----------  -------------  #########C1R3  #########C2R3  #########C3R3  #########C4R3  #########C5R3  #########C6R3
:CumulativeDriveIndexDetail
 ########D1  ############P  ###########C1  ###########C2  ###########C3  ###########C4  ###########C5  ###########C6
:

:CDIEquationResultsHeader

 #######DH1  #########C1R1  #########C2R1  #########C3R1  #########C4R1  #########C5R1
       Time  #########C1R2  #########C2R2  #########C3R2  #########C4R2  #########C5R2
 ----------  #########C1R3  #########C2R3  #########C3R3  #########C4R3  #########C5R3
:CDIEquationResultsDetail
 ########D1  ###########C1  ###########C2  ###########C3  ###########C4  ###########C5
:

:IncrementalDriveIndexHeader

 Incremental Drive Index Calculations

 #######DH1         (psia)  #########C1R1  #########C2R1  #########C3R1  #########C4R1  #########C5R1  #########C6R1
       Time              P  #########C1R2  #########C2R2  #########C3R2  #########C4R2  #########C5R2  #########C6R2
 ----------  -------------  #########C1R3  #########C2R3  #########C3R3  #########C4R3  #########C5R3  #########C6R3
:IncrementalDriveIndexDetail
 ########D1  ############P  ###########C1  ###########C2  ###########C3  ###########C4  ###########C5  ###########C6
:

:IDIEquationResultsHeader

 #######DH1  ##########C1R1  ##########C2R1  ##########C3R1  ##########C4R1  ##########C5R1
       Time  ##########C1R2  ##########C2R2  ##########C3R2  ##########C4R2  ##########C5R2
 ----------  ##########C1R3  ##########C2R3  ##########C3R3  ##########C4R3  ##########C5R3
:IDIEquationResultsDetail
 ########D1  ############C1  ############C2  ############C3  ############C4  ############C5
:

:AquiferSweepHeader

 Aquifer Sweep Calculations

 Input Summary

      **Input1
      **Input2
      **Input3

 #######DH1         (psia)  #########C1R1  #########C2R1
       Time              P  #########C1R2  #########C2R2
 ----------  -------------  #########C1R3  #########C2R3
:AquiferSweepDetail
 ########D1  ############P  ###########C1  ###########C2
:

:ReservoirFluidVolumeHeader

 Reservoir Fluid Volume Calculations

 #######DH1         (psia)  #########C1R1  #########C2R1  #########C3R1  #########C4R1
       Time              P  #########C1R2  #########C2R2  #########C3R2  #########C4R2
 ----------  -------------  #########C1R3  #########C2R3  #########C3R3  #########C4R3
:ReservoirFluidVolumeDetail
 ########D1  ############P  ###########C1  ###########C2  ###########C3  ###########C4
:

:RPRecoveryHeader

 Reservoir Pressure vs. Recovery

 Summary

    **Summary

               (psia)  #########C1R1  #########C2R1
 Point              P  #########C1R2  #########C2R2
 -----  -------------  #########C1R3  #########C2R3
:RPRecoveryHeaderDetail
 ###PT  ############P  ###########C1  ###########C2
:

:WORRecoveryHeader

 WOR vs. Recovery Calculations

        #########C1R1  #########C2R1
 Point  #########C1R2  #########C2R2
 -----  #########C1R3  #########C2R3
:WORRecoveryDetail
 ###PT  ###########C1  ###########C2
:

:RecoveryInfluxInjectionHeader

 Recovery vs. Influx & Injection Calculations

 Input Summary

      P Abandonment  = **PAbandonment (psia)
      Sorw           = **Sorw (fraction)
      Sg Abandonment = **SgAbandonment (fraction)

      **IncludeInflux

               (psia)  #########C1R1  #########C2R1  #########C3R1
 Point              P  #########C1R2  #########C2R2  #########C3R2
 -----  -------------  #########C1R3  #########C2R3  #########C3R3
:RecoveryInfluxInjectionDetail
 ###PT  ############P  ###########C1  ###########C2  ###########C3
:
