-- What the Data Pool of a first run offers beyond a new Data Pool's configuration: the monthly
-- curves that VORN's production history import reads by name, each the installation's own
-- monthly curve (a calculated curve of one operand), so that the import works on the
-- installation's databases as they are. An installation with curves of these names of its own
-- leaves these rows out.
INSERT INTO periodic_table_info VALUES ('P_BOPM', NULL, NULL, NULL, NULL, 'C', 'completion_key', 'ADD2,OIL', 'Monthly Oil Production (bbl)');
INSERT INTO periodic_table_info VALUES ('P_BCPM', NULL, NULL, NULL, NULL, 'C', 'completion_key', 'ADD2,OIL', 'Monthly Condensate Production (bbl)');
INSERT INTO periodic_table_info VALUES ('P_MCFPM', NULL, NULL, NULL, NULL, 'C', 'completion_key', 'ADD2,GAS', 'Monthly Gas Production (Mscf)');
INSERT INTO periodic_table_info VALUES ('P_BWPM', NULL, NULL, NULL, NULL, 'C', 'completion_key', 'ADD2,WATER', 'Monthly Water Production (bbl)');
INSERT INTO periodic_table_info VALUES ('I_MCFPM', NULL, NULL, NULL, NULL, 'C', 'completion_key', 'ADD2,GAS_INJ', 'Monthly Gas Injection (Mscf)');
INSERT INTO periodic_table_info VALUES ('I_BWPM', NULL, NULL, NULL, NULL, 'C', 'completion_key', 'ADD2,WATER_INJ', 'Monthly Water Injection (bbl)');
