import { useState } from 'react';
import { enregistrer_structure } from '../../db/parametres';
import { CarteIdentite } from '../../documents/CarteIdentite';
import { CarteOrientation } from '../../documents/CarteOrientation';
import { CarteVisuels } from '../../documents/CarteVisuels';
import type { Structure } from '../../documents/identite';
import {
  avecVisuel,
  lireFichierDataUrl,
  MESSAGE_VISUEL_ILLISIBLE,
  MESSAGE_VISUEL_IMPORTE,
  type VisuelIdentite,
} from '../../documents/visuels';
import { Banniere } from '../../composants/Banniere';
import { useCoquille } from '../contexte';
import { CarteAffichage } from './CarteAffichage';

const MESSAGE_ENREGISTRE = 'Identité et préférences documentaires enregistrées.';

const ANCRES = [
  ['#param-identite', 'Identité'],
  ['#param-visuels', 'Visuels A4'],
  ['#param-orientation', 'Orientation'],
  ['#param-affichage', 'Affichage'],
] as const;

interface Props {
  changerStructure: (structure: Structure) => void;
  rafraichirCompteurs: () => Promise<void>;
}

export function Parametres({ changerStructure, rafraichirCompteurs }: Props) {
  const { compte, structure, disposition } = useCoquille();
  const [message, setMessage] = useState<string | null>(null);

  /** Makes the identity the one in force, stores and journals it, and says so. */
  const enregistrerStructure = async (nouvelle: Structure, texte = MESSAGE_ENREGISTRE) => {
    changerStructure(nouvelle);
    try {
      await enregistrer_structure(nouvelle, compte.identifiant);
      setMessage(texte);
    } catch (erreur) {
      setMessage(`Enregistrement impossible : ${erreur instanceof Error ? erreur.message : String(erreur)}`);
    }
  };

  const importerVisuel = async (visuel: VisuelIdentite, fichier: File) => {
    let dataUrl: string;
    try {
      dataUrl = await lireFichierDataUrl(fichier);
    } catch {
      setMessage(MESSAGE_VISUEL_ILLISIBLE);
      return;
    }
    await enregistrerStructure(avecVisuel(structure, visuel, dataUrl), MESSAGE_VISUEL_IMPORTE);
  };

  return (
    <section className="korval-ecran" data-testid="ecran-parametres">
      {disposition.telephone && (
        <nav className="korval-ancres">
          {ANCRES.map(([cible, libelle]) => (
            <a key={cible} href={cible}>
              {libelle}
            </a>
          ))}
        </nav>
      )}
      {message && <Banniere message={message} fermer={() => setMessage(null)} testid="message-parametres" />}
      <CarteIdentite structure={structure} modifier={changerStructure} enregistrer={() => void enregistrerStructure(structure)} />
      <CarteVisuels
        structure={structure}
        enregistrer={(nouvelle, texte) => void enregistrerStructure(nouvelle, texte)}
        importer={(visuel, fichier) => void importerVisuel(visuel, fichier)}
      />
      <CarteOrientation signaler={setMessage} />
      <CarteAffichage sauvegarde={{ afficherMessage: setMessage, changerStructure, rafraichirCompteurs }} />
    </section>
  );
}
