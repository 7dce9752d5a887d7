:Results
 Results Summary
         Y Values          p/z (1 - A)
         X Values          Gp

         Sgt               **SGT pore volume fraction
         Ev                **EV reservoir volume fraction

         OGIPTITLE**       **OGIP OGIPUNITS**
         OGIPRESTITLE**    **OGIPRES OGIPRESUNITS**
         OCIPTITLE**       **OCIP OCIPUNITS**
:
