-- The info database of a multi-tenant installation: it lists the tenants, each of which has an
-- attendance database of its own (schema.sql) on the same server.
-- Load it into an empty database:  mariadb DBNAME < infodb.sql

CREATE TABLE `schemas` (
    sid         INT UNSIGNED NOT NULL AUTO_INCREMENT,
    name        VARCHAR(64) NOT NULL DEFAULT '',     -- database; zir_acme is served as /zir/acme
    user        VARCHAR(128) DEFAULT '',
    pass        VARCHAR(255) DEFAULT '',             -- that user's password, in Base64
    token       VARCHAR(128) NOT NULL DEFAULT '',    -- starts the tenant's login tokens; has no dot
    status      TINYINT UNSIGNED NOT NULL DEFAULT 1, -- 1 active
    recalc      INT UNSIGNED,                        -- Unix time of the last recalculation round
    maintenance INT UNSIGNED,                        -- Unix time of the last maintenance round
    PRIMARY KEY (sid),
    KEY byName (name),
    KEY byToken (token)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4;
