-- Puts quotes, a placeholder, a template token, an entity and a tag before every stored text, which then reads
--
--     ⟨7⟩⟦"'\%1[#head#]&lt;<img src=x >people.name⟧ Soňa
--
-- It begins with the uid of the person whom the row belongs to, if there is one, and names its column.

SET @hostile = '⟦"''\\%1[#head#]&lt;<img src=x >';

DELIMITER //
FOR field IN (
    SELECT c.table_name, c.column_name, c.character_maximum_length AS length, owner.column_name AS owner
    FROM information_schema.columns c
    LEFT JOIN information_schema.columns owner
        ON owner.table_schema = DATABASE() AND owner.table_name = c.table_name AND owner.column_name = 'uid'
    -- Shorter columns hold codes. Settings and credentials are no texts for people to read.
    WHERE c.table_schema = DATABASE() AND c.character_set_name IS NOT NULL AND c.character_maximum_length >= 64
      AND c.table_name <> 'vars' AND c.column_name NOT IN ('login', 'pass', 'authstr')
) DO
    EXECUTE IMMEDIATE CONCAT(
        'UPDATE `', field.table_name, '` SET `', field.column_name, '` = LEFT(CONCAT_WS("", ',
        IF(field.owner IS NULL, '', '"⟨", uid, "⟩", '), '?, `', field.column_name, '`), ', field.length, ')')
    USING CONCAT(@hostile, field.table_name, '.', field.column_name, '⟧ ');
END FOR //
DELIMITER ;

-- An administrator without a name is shown by his login.
INSERT INTO admins (aid, login) VALUES (99, CONCAT(@hostile, 'admins.login⟧'));
UPDATE requests SET aid = 99 WHERE status = 'D';
