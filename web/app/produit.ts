export const NOM_APPLICATION = 'KORVAL Domaris Pro';
export const VERSION_APPLICATION = '1.0.1';
