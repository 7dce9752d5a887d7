:Results
 Results Summary
         Y Values             **YValues 
         X Values             **XValues
         Points Excluded      PTX##

         SlopeTitle**         **Slope **SlopeUnits
         Regression Error     **Error %
         OOIPTitle**          **OOIP OOIPUnits**
         OGIPTitle**          **OGIP **OGIPUnits
:
:Sills

         Cf                **CfVal (1/MMpsi)
         Er                **ErVal (1/MMpsi)
: