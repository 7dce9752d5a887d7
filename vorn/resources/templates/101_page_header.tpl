:PageHeader
  
  Date####                                                          Vorn ###Ver
  Time####                                                          Page: **Page

: