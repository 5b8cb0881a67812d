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
    tel             TEXT NOT NULL DEFAULT '',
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
    pellum_product INTEGER NOT NULL DEFAULT 0,
    -- A product the head took out of the catalogue stays for the sales that name it.
    deleted        INTEGER NOT NULL DEFAULT 0
);

-- The teams a product is meant for; a product listed here for no team is for every team.
CREATE TABLE produit_teams (
    produit_token TEXT NOT NULL REFERENCES produits(produit_token),
    team_token    TEXT NOT NULL REFERENCES teams(team_token),
    position      INTEGER NOT NULL,
    PRIMARY KEY (produit_token, team_token)
);

-- Recorded sales actions: one head per action, one line per product. Totals are the
-- server's own, from the catalogue, whatever the app computed.
CREATE TABLE ventes (
    vente_token      TEXT PRIMARY KEY,
    circle_token     TEXT NOT NULL REFERENCES circles(circle_token),
    seller           TEXT NOT NULL REFERENCES users(user_token),
    team_token       TEXT NOT NULL REFERENCES teams(team_token),
    recorded_by      TEXT NOT NULL REFERENCES users(user_token),
    creation_date    INTEGER NOT NULL,      -- Unix seconds of the action's date
    total_points     REAL NOT NULL,
    total_groseilles REAL NOT NULL,
    tl_only          INTEGER NOT NULL DEFAULT 0,
    -- The app's id of the action, the same for every attempt of it; a sale resent
    -- after a lost reply is found by it and stored once. Null when none was sent.
    client_action_id TEXT
);
CREATE UNIQUE INDEX ventes_by_client_action ON ventes (recorded_by, client_action_id);

CREATE TABLE vente_lines (
    vente_token   TEXT NOT NULL REFERENCES ventes(vente_token) ON DELETE CASCADE,
    position      INTEGER NOT NULL,
    produit_token TEXT NOT NULL REFERENCES produits(produit_token),
    description   TEXT NOT NULL DEFAULT '',
    quantite      INTEGER NOT NULL,
    pict_token    TEXT NOT NULL DEFAULT 'none',
    points_total  REAL NOT NULL,
    prix_total    REAL NOT NULL,
    PRIMARY KEY (vente_token, position)
);

-- Label patches a circle sends its members, applied in `position` order.
CREATE TABLE label_patches (
    circle_token TEXT NOT NULL REFERENCES circles(circle_token),
    position     INTEGER NOT NULL,
    xml_id       TEXT NOT NULL,
    xml_node     TEXT NOT NULL,
    PRIMARY KEY (circle_token, position)
);

-- Members' pictures, served by image_small. The demo portraits are drawn by the
-- server from their two colours, in the file format named here.
CREATE TABLE pictures (
    pict_token TEXT PRIMARY KEY,
    user_token TEXT NOT NULL REFERENCES users(user_token),
    background TEXT NOT NULL,               -- '#RRGGBB'
    figure     TEXT NOT NULL,               -- '#RRGGBB'
    format     TEXT NOT NULL CHECK (format IN ('png', 'jpeg'))
);

-- Pictures uploaded with image_post: a member's new avatar or the photo of a sold
-- product, as the JPEG file sent.
CREATE TABLE uploaded_pictures (
    pict_token TEXT PRIMARY KEY,
    user_token TEXT NOT NULL REFERENCES users(user_token),
    image_type TEXT NOT NULL CHECK (image_type IN ('avatar', 'photo')),
    jpeg       BLOB NOT NULL
);

-- A rep's figures per period and measure, as the boards of the poll read them.
CREATE TABLE scores (
    user_token TEXT NOT NULL REFERENCES users(user_token),
    period     TEXT NOT NULL CHECK (period IN ('j', 's', 'm', 't', 'q', 'se', 'a')),
    measure    TEXT NOT NULL CHECK (measure IN ('actions', 'points', 'groseilles')),
    current    INTEGER NOT NULL,            -- the period so far
    previous   INTEGER NOT NULL,            -- the whole previous period
    record     INTEGER NOT NULL,            -- the best period yet
    average    INTEGER NOT NULL,            -- over the past periods
    objective  INTEGER NOT NULL,
    PRIMARY KEY (user_token, period, measure)
);

-- Messages between members; the poll counts the unread ones.
CREATE TABLE messages (
    message_token TEXT PRIMARY KEY,
    from_user     TEXT NOT NULL REFERENCES users(user_token),
    to_user       TEXT NOT NULL REFERENCES users(user_token),
    body          TEXT NOT NULL,
    sent_at       TEXT NOT NULL,            -- ISO 8601, local time
    is_read       INTEGER NOT NULL DEFAULT 0
);

-- The client message ids already stored, by sender: a resent message_post whose
-- reply was lost is recognised and stored once.
CREATE TABLE message_posts (
    from_user         TEXT NOT NULL REFERENCES users(user_token),
    client_message_id TEXT NOT NULL,
    PRIMARY KEY (from_user, client_message_id)
);

-- Alerts waiting for a member; the poll lists the open ones, oldest first.
CREATE TABLE notifications (
    notification_token TEXT PRIMARY KEY,
    user_token         TEXT NOT NULL REFERENCES users(user_token),
    type               TEXT NOT NULL,
    link_token         TEXT NOT NULL DEFAULT '',
    message            TEXT NOT NULL DEFAULT '',
    send_user_token    TEXT REFERENCES users(user_token),
    closed             INTEGER NOT NULL DEFAULT 0
);

-- Account states other than active (2): 0 or 1 not active, 3 a vacancy (a
-- placeholder person for a post nobody holds). Members not listed are active.
CREATE TABLE account_states (
    user_token TEXT PRIMARY KEY REFERENCES users(user_token),
    activated  INTEGER NOT NULL CHECK (activated BETWEEN 0 AND 3)
);

-- Members a manager has deleted: kept for the records that name them (sales,
-- messages, pictures), left out of every list and unable to sign in.
CREATE TABLE removed_members (
    user_token TEXT PRIMARY KEY REFERENCES users(user_token)
);

-- Challenges: a period pushed by a manager, with its objective, its dates (Unix
-- milliseconds), the products that count and its participants. A challenge is
-- closed once `closed` is set or its end has passed.
CREATE TABLE challenges (
    challenge_token    TEXT PRIMARY KEY,
    circle_token       TEXT NOT NULL REFERENCES circles(circle_token),
    title              TEXT NOT NULL,
    context            TEXT NOT NULL,
    points             INTEGER NOT NULL DEFAULT 0,
    actions            INTEGER NOT NULL DEFAULT 0,
    groseilles         INTEGER NOT NULL DEFAULT 0,
    level              INTEGER NOT NULL CHECK (level IN (-1, 1, 2, 3)),
    team_type          TEXT NOT NULL CHECK (team_type IN ('par_fonction', 'one_team', 'inter_team', 'inter_grp')),
    team_token         TEXT REFERENCES teams(team_token),   -- one_team only
    date_debut         INTEGER NOT NULL,
    date_fin           INTEGER NOT NULL,
    creation_date      INTEGER NOT NULL,                    -- Unix seconds
    infos              TEXT NOT NULL DEFAULT '',
    creator_user_token TEXT NOT NULL REFERENCES users(user_token),
    closed             INTEGER NOT NULL DEFAULT 0
);

-- The participants of every level (reps, team leaders, group managers), each with
-- the score he carried in before the sales recorded here count.
CREATE TABLE challenge_participants (
    challenge_token TEXT NOT NULL REFERENCES challenges(challenge_token) ON DELETE CASCADE,
    user_token      TEXT NOT NULL REFERENCES users(user_token),
    base_score      INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (challenge_token, user_token)
);

CREATE TABLE challenge_produits (
    challenge_token TEXT NOT NULL REFERENCES challenges(challenge_token) ON DELETE CASCADE,
    produit_token   TEXT NOT NULL REFERENCES produits(produit_token),
    PRIMARY KEY (challenge_token, produit_token)
);

-- Who won a challenge once it has ended, as its announcements name them.
CREATE TABLE challenge_winners (
    challenge_token TEXT NOT NULL REFERENCES challenges(challenge_token) ON DELETE CASCADE,
    user_token      TEXT NOT NULL REFERENCES users(user_token),
    PRIMARY KEY (challenge_token, user_token)
);
