:Title

                        **ResType Production History for **CaseName

 **GasCondEqTitle  **GasCondEq **GasCondEqUnits
 **CondGravityTitle **CondGravity **CondGravityUnits
:
:Header

 **SectionHeader

 ##########R0H0  #######R0H1  #######R0H2  #######R0H3  #######R0H4  #######R0H5  #######R0H6  #######R0H7
 ##########R1H0  #######R1H1  #######R1H2  #######R1H3  #######R1H4  #######R1H5  #######R1H6  #######R1H7
 ##########R2H0  #######R2H1  #######R2H2  #######R2H3  #######R2H4  #######R2H5  #######R2H6  #######R2H7
:
:Detail
 ##########R0D0  #######R0D1  #######R0D2  #######R0D3  #######R0D4  #######R0D5  #######R0D6  #######R0D7
:
:HeaderLegend

 Abbreviation    Description
 ------------    -------------------------------------------------------------
 Np              Cumulative Oil Production
 Npc             Cumulative Condensate Production
 Gp              Cumulative Gas Production
 Gp Total        Total Cumulative Gas Production, Gas Equivalent of Condensate
 Wp              Cumulative Water Production
 Gi              Cumulative Gas Injection
 Wi              Cumulative Water Injection

 Qo              Oil Production Rate
 Qg              Gas Production Rate
 Qg Total        Total Gas Production Rate, Gas Equivalent of Condensate
 Qw              Water Production Rate
 Qgi             Gas Injection Rate
 Qwi             Water Injection Rate

 GOR             Producing Gas/Oil Ratio
 WOR             Producing Water/Oil Ratio
 WC              Producing Water Cut
 Yield           Condensate Yield
 GLR             Producing Gas/Liquid Ratio
:
