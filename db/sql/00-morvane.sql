-- Marks the file as a database of this system, so that a restore can tell
-- one of ours from any other SQLite file before it replaces the database.
CREATE TABLE MORVANE_INFO (
    "KEY"   TEXT PRIMARY KEY,
    "VALUE" TEXT
);
INSERT INTO MORVANE_INFO ("KEY", "VALUE") VALUES ('SCHEMA', '1');
