-- The Data Pool (SQLite). Names are unquoted; timestamps are ISO text (yyyy-mm-dd hh:mm:ss.fff) in TIMESTAMP columns.

-- Configuration entries: the installation, its optional table families, the names of the
-- permanent databases' tables.
CREATE TABLE zeb_info (
  info_id VARCHAR(255) NOT NULL,
  info_value VARCHAR(255),
  PRIMARY KEY (info_id)
);

-- The curves the installation's databases offer, one row per name, key kind and database.
CREATE TABLE avail_curve_list (
  curve_name VARCHAR(255) NOT NULL,
  curve_type VARCHAR(255),
  dbkey_type INTEGER NOT NULL,
  curve_description VARCHAR(255),
  dbndx_type INTEGER NOT NULL,
  PRIMARY KEY (curve_name, dbkey_type, dbndx_type)
);

-- The periodic data columns: table and date column in the permanent databases (db_) and the
-- Data Pool (dp_), type letter, key ('completion_key' or the interval's), calculation of type C.
CREATE TABLE periodic_table_info (
  data_col_name VARCHAR(255) NOT NULL,
  db_date_key_col_name VARCHAR(255),
  db_periodic_table_name VARCHAR(255),
  dp_date_key_col_name VARCHAR(255),
  dp_periodic_table_name VARCHAR(255),
  periodic_data_type VARCHAR(255),
  periodic_table_key VARCHAR(255) NOT NULL,
  calculation_definition VARCHAR(255),
  curve_description VARCHAR(255),
  PRIMARY KEY (data_col_name, periodic_table_key)
);

-- The kinds of well identifiers: the well-information column, a cross-reference table with its
-- name and local-name columns ('datapool:' names a code table of the Data Pool).
CREATE TABLE well_identifier_info (
  ident_description VARCHAR(255) NOT NULL,
  well_info_column_name VARCHAR(255),
  ident_table_name VARCHAR(255),
  ident_column_name VARCHAR(255),
  local_name_column VARCHAR(255),
  filter_code_flag INTEGER NOT NULL DEFAULT 0,
  ident_xref_name_flag INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (ident_description)
);

-- The filter codes of the last connection.
CREATE TABLE connect_info (
  filter_code VARCHAR(255) NOT NULL,
  filter_name VARCHAR(255),
  entity_count INTEGER DEFAULT 0,
  connect_datetime VARCHAR(255),
  PRIMARY KEY (filter_code)
);

-- The identifiers of the permanent databases, with their database numbers.
CREATE TABLE perm_dbkeys (
  database_num INTEGER NOT NULL,
  completion_key VARCHAR(255) NOT NULL,
  zone_code VARCHAR(255) NOT NULL DEFAULT 'N/A',
  db_identifier VARCHAR(255),
  dbkey_type INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (database_num, completion_key, zone_code)
);

-- The identifiers that have data in the Data Pool itself.
CREATE TABLE datapool_dbkeys (
  completion_key VARCHAR(255) NOT NULL,
  zone_code VARCHAR(255) NOT NULL DEFAULT 'N/A',
  db_identifier VARCHAR(255),
  dbkey_type INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (completion_key, zone_code)
);

-- Well status codes and their names.
CREATE TABLE well_status (
  well_status_code VARCHAR(255) NOT NULL,
  well_status_name VARCHAR(255),
  PRIMARY KEY (well_status_code)
);

-- Well type codes and their names.
CREATE TABLE well_type (
  well_type_code VARCHAR(255) NOT NULL,
  well_type_name VARCHAR(255),
  PRIMARY KEY (well_type_code)
);

-- Annotation texts, one row per text; a row's number is its key.
CREATE TABLE annotation_text (
  annot_id INTEGER PRIMARY KEY,
  completion_key VARCHAR(255) NOT NULL,
  zone_code VARCHAR(255) NOT NULL DEFAULT 'N/A',
  annot_name VARCHAR(255) NOT NULL,
  X_anchor DOUBLE PRECISION,
  Y_anchor DOUBLE PRECISION,
  annot_subsection VARCHAR(255),
  annot_text VARCHAR(1000)
);
CREATE INDEX annotation_text_owner ON annotation_text (completion_key, zone_code, annot_name);

-- User-defined curves of completions: the points packed into curve_data (x, y as little-endian
-- doubles).
CREATE TABLE completion_userdef_curves (
  completion_key VARCHAR(255) NOT NULL,
  curve_name VARCHAR(255) NOT NULL,
  X_type VARCHAR(255),
  X_increment VARCHAR(255),
  X_min DOUBLE PRECISION,
  X_max DOUBLE PRECISION,
  Y_type VARCHAR(255),
  Y_increment VARCHAR(255),
  Y_min DOUBLE PRECISION,
  Y_max DOUBLE PRECISION,
  num_points INTEGER,
  curve_data BLOB,
  PRIMARY KEY (completion_key, curve_name)
);

-- User-defined curves of intervals: the points packed into curve_data (x, y as little-endian
-- doubles).
CREATE TABLE interval_userdef_curves (
  completion_key VARCHAR(255) NOT NULL,
  zone_code VARCHAR(255) NOT NULL,
  curve_name VARCHAR(255) NOT NULL,
  X_type VARCHAR(255),
  X_increment VARCHAR(255),
  X_min DOUBLE PRECISION,
  X_max DOUBLE PRECISION,
  Y_type VARCHAR(255),
  Y_increment VARCHAR(255),
  Y_min DOUBLE PRECISION,
  Y_max DOUBLE PRECISION,
  num_points INTEGER,
  curve_data BLOB,
  PRIMARY KEY (completion_key, zone_code, curve_name)
);

-- Named single values of completions.
CREATE TABLE completion_userdef_snglvals (
  completion_key VARCHAR(255) NOT NULL,
  data_value_name VARCHAR(255) NOT NULL,
  data_value DOUBLE PRECISION,
  PRIMARY KEY (completion_key, data_value_name)
);

-- Named single values of intervals.
CREATE TABLE interval_userdef_snglvals (
  completion_key VARCHAR(255) NOT NULL,
  zone_code VARCHAR(255) NOT NULL,
  data_value_name VARCHAR(255) NOT NULL,
  data_value DOUBLE PRECISION,
  PRIMARY KEY (completion_key, zone_code, data_value_name)
);

-- Which periodic curves each completion has data of (1) or not (0).
CREATE TABLE completion_pidata_xref (
  completion_key VARCHAR(255) NOT NULL,
  OIL_flag INTEGER NOT NULL DEFAULT 0,
  GAS_flag INTEGER NOT NULL DEFAULT 0,
  WATER_flag INTEGER NOT NULL DEFAULT 0,
  WATER_INJ_flag INTEGER NOT NULL DEFAULT 0,
  GAS_INJ_flag INTEGER NOT NULL DEFAULT 0,
  BHP_flag INTEGER NOT NULL DEFAULT 0,
  TEST_REMARK_flag INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (completion_key)
);

-- Which periodic curves each interval has data of (1) or not (0).
CREATE TABLE interval_pidata_xref (
  completion_key VARCHAR(255) NOT NULL,
  zone_code VARCHAR(255) NOT NULL,
  ZONE_OIL_flag INTEGER NOT NULL DEFAULT 0,
  ZONE_GAS_flag INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (completion_key, zone_code)
);

-- Monthly production: oil and water in bbl, gas in Mscf.
CREATE TABLE dp_monthly_production (
  completion_key VARCHAR(255) NOT NULL,
  prod_date TIMESTAMP NOT NULL,
  OIL DOUBLE PRECISION,
  GAS DOUBLE PRECISION,
  WATER DOUBLE PRECISION,
  PRIMARY KEY (completion_key, prod_date)
);

-- Monthly injection: water in bbl, gas in Mscf.
CREATE TABLE dp_monthly_injection (
  completion_key VARCHAR(255) NOT NULL,
  inj_date TIMESTAMP NOT NULL,
  WATER_INJ DOUBLE PRECISION,
  GAS_INJ DOUBLE PRECISION,
  PRIMARY KEY (completion_key, inj_date)
);

-- Well tests: bottom-hole pressure in psia, and a remark.
CREATE TABLE dp_well_tests (
  completion_key VARCHAR(255) NOT NULL,
  test_date TIMESTAMP NOT NULL,
  BHP DOUBLE PRECISION,
  TEST_REMARK VARCHAR(255),
  PRIMARY KEY (completion_key, test_date)
);

-- Monthly production of intervals: oil in bbl, gas in Mscf.
CREATE TABLE dp_interval_production (
  completion_key VARCHAR(255) NOT NULL,
  zone_code VARCHAR(255) NOT NULL,
  prod_date TIMESTAMP NOT NULL,
  ZONE_OIL DOUBLE PRECISION,
  ZONE_GAS DOUBLE PRECISION,
  PRIMARY KEY (completion_key, zone_code, prod_date)
);
