:Results
 Results Summary
         Y Values          **YValues 
         X Values          **XValues
         Points Excluded   PTX##

         SlopeTitle**      **Slope SlopeUnits**
         Regression Error  **Error %
:
:OGIP
         OGIPTitle**       **OGIP OGIPUnits**
         OGIPResTitle**    **OGIPRes OGIPResUnits**
         OCIPTitle**       **OCIP OCIPUnits**
:
:Pi
         Initial Pressure  Pi#### psia
:
:Roach

         Cf                **CfVal (1/MMpsi)
         Er                **ErVal (1/MMpsi)
: