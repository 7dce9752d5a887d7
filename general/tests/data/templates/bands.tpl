; bands of the writer tests
:Outer
Outer **Name
con###########
:
:Inner
Inner **Name con###########
:
:Row
Row ###N
:
:Six
six 1
six 2
six 3
six 4
six 5
six 6
:
:Continued
Continued band
con*********
:
:Empty
:
:Fields   trailing text
L: Left#### R: ###Right F: **Free|
B: [Block*******] after **Free
: