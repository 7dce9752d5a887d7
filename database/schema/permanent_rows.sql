-- The configuration rows of a new permanent database: it belongs to the installation "VORN".
INSERT INTO zeb_info (info_id, info_value) VALUES ('installation', 'VORN');
