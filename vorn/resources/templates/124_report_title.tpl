:Title
                                **CaseName                                    **Engineer
                                **ReportName
                                **ResData

:
