-- A permanent database (SQLite). Names are unquoted; timestamps are ISO text (yyyy-mm-dd hh:mm:ss.fff) in TIMESTAMP columns.

-- Configuration entries: the installation, its optional table families, the names of the
-- permanent databases' tables.
CREATE TABLE zeb_info (
  info_id VARCHAR(255) NOT NULL,
  info_value VARCHAR(255),
  PRIMARY KEY (info_id)
);

-- One row per completion: its field (the filter column), names, status and type codes.
CREATE TABLE well_info (
  completion_key VARCHAR(255) NOT NULL,
  field_code VARCHAR(255) NOT NULL,
  well_name VARCHAR(255),
  local_well_name VARCHAR(255),
  well_status_code VARCHAR(255),
  well_type_code VARCHAR(255),
  local_well_type_code VARCHAR(255),
  PRIMARY KEY (completion_key)
);

-- Surface and bottom-hole positions: latitude and longitude in degrees, X and Y in ft.
CREATE TABLE well_location (
  completion_key VARCHAR(255) NOT NULL,
  surf_lat DOUBLE PRECISION,
  surf_long DOUBLE PRECISION,
  bh_lat DOUBLE PRECISION,
  bh_long DOUBLE PRECISION,
  surf_X DOUBLE PRECISION,
  surf_Y DOUBLE PRECISION,
  bh_X DOUBLE PRECISION,
  bh_Y DOUBLE PRECISION,
  PRIMARY KEY (completion_key)
);

-- The intervals (zones) of the completions.
CREATE TABLE interval_info (
  completion_key VARCHAR(255) NOT NULL,
  zone_code VARCHAR(255) NOT NULL,
  field_code VARCHAR(255) NOT NULL,
  PRIMARY KEY (completion_key, zone_code)
);

-- The fields: the filter codes, with their names and load dates.
CREATE TABLE field_info (
  field_code VARCHAR(255) NOT NULL,
  field_name VARCHAR(255),
  local_field_name VARCHAR(255),
  well_count INTEGER DEFAULT 0,
  init_load_date_prod TIMESTAMP,
  update_date_prod TIMESTAMP,
  init_load_date_inj TIMESTAMP,
  update_date_inj TIMESTAMP,
  init_load_date_wtest TIMESTAMP,
  update_date_wtest TIMESTAMP,
  PRIMARY KEY (field_code)
);

-- Monthly production: oil and water in bbl, gas in Mscf.
CREATE TABLE monthly_production (
  completion_key VARCHAR(255) NOT NULL,
  prod_date TIMESTAMP NOT NULL,
  field_code VARCHAR(255),
  OIL DOUBLE PRECISION,
  GAS DOUBLE PRECISION,
  WATER DOUBLE PRECISION,
  PRIMARY KEY (completion_key, prod_date)
);

-- Monthly injection: water in bbl, gas in Mscf.
CREATE TABLE monthly_injection (
  completion_key VARCHAR(255) NOT NULL,
  inj_date TIMESTAMP NOT NULL,
  field_code VARCHAR(255),
  WATER_INJ DOUBLE PRECISION,
  GAS_INJ DOUBLE PRECISION,
  PRIMARY KEY (completion_key, inj_date)
);

-- Well tests: bottom-hole pressure in psia, and a remark.
CREATE TABLE well_tests (
  completion_key VARCHAR(255) NOT NULL,
  test_date TIMESTAMP NOT NULL,
  field_code VARCHAR(255),
  BHP DOUBLE PRECISION,
  TEST_REMARK VARCHAR(255),
  PRIMARY KEY (completion_key, test_date)
);

-- Monthly production of intervals: oil in bbl, gas in Mscf.
CREATE TABLE interval_production (
  completion_key VARCHAR(255) NOT NULL,
  zone_code VARCHAR(255) NOT NULL,
  prod_date TIMESTAMP NOT NULL,
  field_code VARCHAR(255),
  ZONE_OIL DOUBLE PRECISION,
  ZONE_GAS DOUBLE PRECISION,
  PRIMARY KEY (completion_key, zone_code, prod_date)
);

-- Which periodic curves each completion has data of (1) or not (0).
CREATE TABLE completion_pidata_xref (
  completion_key VARCHAR(255) NOT NULL,
  field_code VARCHAR(255),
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
  field_code VARCHAR(255),
  ZONE_OIL_flag INTEGER NOT NULL DEFAULT 0,
  ZONE_GAS_flag INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (completion_key, zone_code)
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
  annot_text VARCHAR(1000),
  field_code VARCHAR(255),
  update_source VARCHAR(255),
  update_date TIMESTAMP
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
  field_code VARCHAR(255),
  update_source VARCHAR(255),
  update_date TIMESTAMP,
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
  field_code VARCHAR(255),
  update_source VARCHAR(255),
  update_date TIMESTAMP,
  PRIMARY KEY (completion_key, zone_code, curve_name)
);
