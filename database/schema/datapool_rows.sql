-- The configuration rows of a new Data Pool (SQLite and PostgreSQL alike): the installation, its
-- table families and table names, the periodic curves, the identifier kinds and the well codes.
-- The permanent databases of this installation have the tables of permanent.sql.
INSERT INTO zeb_info (info_id, info_value) VALUES ('installation', 'VORN');
INSERT INTO zeb_info (info_id, info_value) VALUES ('std_filter', 'field_code');
INSERT INTO zeb_info (info_id, info_value) VALUES ('std_filter_desc', 'Field');
INSERT INTO zeb_info (info_id, info_value) VALUES ('interval_info_table_name', 'interval_info');
INSERT INTO zeb_info (info_id, info_value) VALUES ('perm_zeb_info_table_name', 'zeb_info');
INSERT INTO zeb_info (info_id, info_value) VALUES ('installation_type', 'INTERVAL TABLES');
INSERT INTO zeb_info (info_id, info_value) VALUES ('pi_xref_tables', 'YES');
INSERT INTO zeb_info (info_id, info_value) VALUES ('userdef_tables', 'YES');
INSERT INTO zeb_info (info_id, info_value) VALUES ('annotation_tables', 'YES');
INSERT INTO zeb_info (info_id, info_value) VALUES ('annotation_tables_updatable', 'YES');
INSERT INTO zeb_info (info_id, info_value) VALUES ('local_names_in_well_info', 'YES');
INSERT INTO zeb_info (info_id, info_value) VALUES ('db_update_date_cols', 'YES');
INSERT INTO zeb_info (info_id, info_value) VALUES ('base_table_names', 'well_info,well_location');
INSERT INTO zeb_info (info_id, info_value) VALUES ('userdef_table_names', 'completion_userdef_curves,interval_userdef_curves');
INSERT INTO zeb_info (info_id, info_value) VALUES ('annotation_table_name', 'annotation_text');
INSERT INTO zeb_info (info_id, info_value) VALUES ('pi_xref_table_names', 'completion_pidata_xref,interval_pidata_xref');
INSERT INTO zeb_info (info_id, info_value) VALUES ('identifier_construction', 'Well Name|Status|Type;1');

-- Type letters: P monthly production, I monthly injection, W dated tests, X dated texts,
-- C calculated from other curves.
INSERT INTO periodic_table_info VALUES ('OIL', 'prod_date', 'monthly_production', 'prod_date', 'dp_monthly_production', 'P', 'completion_key', NULL, 'Oil Production (bbl)');
INSERT INTO periodic_table_info VALUES ('GAS', 'prod_date', 'monthly_production', 'prod_date', 'dp_monthly_production', 'P', 'completion_key', NULL, 'Gas Production (Mscf)');
INSERT INTO periodic_table_info VALUES ('WATER', 'prod_date', 'monthly_production', 'prod_date', 'dp_monthly_production', 'P', 'completion_key', NULL, 'Water Production (bbl)');
INSERT INTO periodic_table_info VALUES ('WATER_INJ', 'inj_date', 'monthly_injection', 'inj_date', 'dp_monthly_injection', 'I', 'completion_key', NULL, 'Water Injection (bbl)');
INSERT INTO periodic_table_info VALUES ('GAS_INJ', 'inj_date', 'monthly_injection', 'inj_date', 'dp_monthly_injection', 'I', 'completion_key', NULL, 'Gas Injection (Mscf)');
INSERT INTO periodic_table_info VALUES ('BHP', 'test_date', 'well_tests', 'test_date', 'dp_well_tests', 'W', 'completion_key', NULL, 'Bottom-Hole Pressure (psia)');
INSERT INTO periodic_table_info VALUES ('TEST_REMARK', 'test_date', 'well_tests', 'test_date', 'dp_well_tests', 'X', 'completion_key', NULL, 'Well Test Remark');
INSERT INTO periodic_table_info VALUES ('ZONE_OIL', 'prod_date', 'interval_production', 'prod_date', 'dp_interval_production', 'P', 'zone_code', NULL, 'Zone Oil Production (bbl)');
INSERT INTO periodic_table_info VALUES ('ZONE_GAS', 'prod_date', 'interval_production', 'prod_date', 'dp_interval_production', 'P', 'zone_code', NULL, 'Zone Gas Production (Mscf)');
INSERT INTO periodic_table_info VALUES ('GOR', NULL, NULL, NULL, NULL, 'C', 'completion_key', 'GOR1,GAS,OIL', 'Producing Gas-Oil Ratio (scf/bbl)');
INSERT INTO periodic_table_info VALUES ('WOR', NULL, NULL, NULL, NULL, 'C', 'completion_key', 'DIV1,WATER,OIL', 'Water-Oil Ratio');
INSERT INTO periodic_table_info VALUES ('CUM_OIL', NULL, NULL, NULL, NULL, 'C', 'completion_key', 'CUM,OIL', 'Cumulative Oil (bbl)');
INSERT INTO periodic_table_info VALUES ('OIL_RATE', NULL, NULL, NULL, NULL, 'C', 'completion_key', 'AVR1,OIL', 'Oil Rate (bbl/d)');

INSERT INTO well_identifier_info VALUES ('Well Name', 'well_name', NULL, NULL, 'local_well_name', 0, 0);
INSERT INTO well_identifier_info VALUES ('Completion Key', 'completion_key', NULL, NULL, NULL, 0, 0);
INSERT INTO well_identifier_info VALUES ('Field', 'field_code', 'field_info', 'field_name', 'local_field_name', 1, 1);
INSERT INTO well_identifier_info VALUES ('Status', 'well_status_code', 'datapool:well_status', NULL, NULL, 0, 0);
INSERT INTO well_identifier_info VALUES ('Type', 'well_type_code', 'datapool:well_type', NULL, NULL, 0, 0);

INSERT INTO well_status VALUES ('PR', 'Producing');
INSERT INTO well_status VALUES ('SI', 'Shut In');
INSERT INTO well_status VALUES ('IN', 'Injecting');
INSERT INTO well_status VALUES ('AB', 'Abandoned');
INSERT INTO well_type VALUES ('OIL', 'Oil Well');
INSERT INTO well_type VALUES ('GAS', 'Gas Well');
INSERT INTO well_type VALUES ('WINJ', 'Water Injector');
INSERT INTO well_type VALUES ('OBS', 'Observation Well');
