-- Tables of the stand-in server. Each later family of actions (boards, rankings,
-- sales, messages, challenges) adds its own tables below the organisation ones.
-- Raise kSchemaVersion in Database.cpp whenever this file changes: older data
-- folders are then rebuilt from the demo data.

CREATE TABLE circles (
    circle_token    TEXT PRIMARY KEY,
    name            TEXT NOT NULL,
    use_groseilles  INTEGER NOT NULL DEFAULT 0,
    use_group       INTEGER NOT NULL DEFAULT 0,
    use_by_fonction INTEGER NOT NULL DEFAULT 0,
    periods         TEXT NOT NULL,          -- comma-separated period codes, in display order
    ranking_type    INTEGER NOT NULL DEFAULT 0,
    current_version TEXT NOT NULL
);

CREATE TABLE circle_groups (
    group_token  TEXT PRIMARY KEY,
    circle_token TEXT NOT NULL REFERENCES circles(circle_token),
    name         TEXT NOT NULL
);

CREATE TABLE teams (
    team_token   TEXT PRIMARY KEY,
    circle_token TEXT NOT NULL REFERENCES circles(circle_token),
    group_token  TEXT REFERENCES circle_groups(group_token),   -- NULL in a circle without groups
    name         TEXT NOT NULL
);

CREATE TABLE fonctions (
    fonction_token TEXT PRIMARY KEY,
    circle_token   TEXT NOT NULL REFERENCES circles(circle_token),
    name           TEXT NOT NULL
);

-- Scores and objectives are text because the app's user record holds them as text.
CREATE TABLE users (
    user_token      TEXT PRIMARY KEY,
    circle_token    TEXT NOT NULL REFERENCES circles(circle_token),
    team_token      TEXT REFERENCES teams(team_token),
    group_token     TEXT REFERENCES circle_groups(group_token),
    fonction_token  TEXT REFERENCES fonctions(fonction_token),
    role            TEXT NOT NULL CHECK (role IN ('dc', 'tl', 'grp', 'ceo')),
    language        TEXT NOT NULL CHECK (language IN ('fr', 'nl', 'en')),
    firstname       TEXT NOT NULL,
    lastname        TEXT NOT NULL,
    email           TEXT NOT NULL,
    tel             INTEGER NOT NULL DEFAULT 0,
    maxime          TEXT NOT NULL DEFAULT '',
    poste           TEXT NOT NULL DEFAULT '',
    agence          TEXT NOT NULL DEFAULT '',
    fenrow_token    TEXT NOT NULL DEFAULT '',
    pict_token      TEXT NOT NULL DEFAULT '',
    period          TEXT NOT NULL DEFAULT 's',
    record          TEXT NOT NULL DEFAULT '0',
    objectif        TEXT NOT NULL DEFAULT '0',
    score           TEXT NOT NULL DEFAULT '0',
    profile_updated INTEGER NOT NULL DEFAULT 0,
    pellum_member   INTEGER NOT NULL DEFAULT 0,
    -- Sign-in: the personal code, and the server-issued signing value when the
    -- user has one (without it the app signs with the SHA-1 digest of the code).
    access_code     TEXT UNIQUE CHECK (length(access_code) BETWEEN 1 AND 12),
    strong_hash     TEXT
);

CREATE TABLE produits (
    produit_token  TEXT PRIMARY KEY,
    circle_token   TEXT NOT NULL REFERENCES circles(circle_token),
    label          TEXT NOT NULL,
    description    TEXT NOT NULL DEFAULT '',
    points         INTEGER NOT NULL DEFAULT 0,
    groseilles     INTEGER NOT NULL DEFAULT 0,
    prix           REAL NOT NULL DEFAULT 0,
    avec_photo     INTEGER NOT NULL DEFAULT 0,
    avec_remise    INTEGER NOT NULL DEFAULT 0,
    tl_only        INTEGER NOT NULL DEFAULT 0,
    pellum_product INTEGER NOT NULL DEFAULT 0
);

-- Label patches a circle sends its members, applied in `position` order.
CREATE TABLE label_patches (
    circle_token TEXT NOT NULL REFERENCES circles(circle_token),
    position     INTEGER NOT NULL,
    xml_id       TEXT NOT NULL,
    xml_node     TEXT NOT NULL,
    PRIMARY KEY (circle_token, position)
);
