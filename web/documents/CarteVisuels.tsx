import { useRef } from 'react';
import type { Structure } from './identite';
import type { VisuelIdentite } from './visuels';

interface LigneVisuel {
  visuel: VisuelIdentite;
  importer: string;
  cocher: string;
  largeurMax: number;
}

const LIGNES: LigneVisuel[] = [
  { visuel: { image: 'logoDataUrl', drapeau: 'afficherLogo' }, importer: 'Importer mon logo', cocher: 'Afficher mon logo sur les PDF', largeurMax: 80 },
  { visuel: { image: 'signatureDataUrl', drapeau: 'apposerSignature' }, importer: 'Importer ma signature', cocher: 'Apposer ma signature', largeurMax: 80 },
  { visuel: { image: 'cachetDataUrl', drapeau: 'apposerCachet' }, importer: 'Importer mon cachet', cocher: 'Apposer mon cachet', largeurMax: 44 },
];

interface Props {
  structure: Structure;
  enregistrer: (structure: Structure, message?: string) => void;
  importer: (visuel: VisuelIdentite, fichier: File) => void;
}

export function CarteVisuels({ structure, enregistrer, importer }: Props) {
  return (
    <section id="param-visuels" className="korval-carte">
      <h3>Logo, signature et cachet client sur vos documents A4</h3>
      {LIGNES.map((ligne) => (
        <RangeeVisuel key={ligne.visuel.image} ligne={ligne} structure={structure} enregistrer={enregistrer} importer={importer} />
      ))}
      <div className="korval-actions">
        <button
          type="button"
          className="korval-btn"
          onClick={() =>
            enregistrer(
              { ...structure, apposerSignature: false, apposerCachet: false },
              'Retour au manuscrit activé : vos documents laissent un espace libre pour signature manuelle.',
            )
          }
        >
          Retour au manuscrit
        </button>
      </div>
    </section>
  );
}

function RangeeVisuel({ ligne, structure, enregistrer, importer }: Props & { ligne: LigneVisuel }) {
  const choix = useRef<HTMLInputElement>(null);
  const image = structure[ligne.visuel.image];
  return (
    <div className="korval-rangee-visuel">
      <button type="button" className="korval-btn" onClick={() => choix.current?.click()}>
        {ligne.importer}
      </button>
      <input
        ref={choix}
        type="file"
        accept="image/png,image/jpeg,image/webp"
        hidden
        onChange={(e) => {
          const fichier = e.target.files?.[0];
          // Cleared at once, so that choosing the same file again imports it again.
          e.target.value = '';
          if (fichier) importer(ligne.visuel, fichier);
        }}
      />
      <label className="korval-case">
        <input
          type="checkbox"
          checked={structure[ligne.visuel.drapeau]}
          onChange={(e) => enregistrer({ ...structure, [ligne.visuel.drapeau]: e.target.checked })}
        />
        {ligne.cocher}
      </label>
      {image && <img className="korval-vignette" src={image} alt="" style={{ maxWidth: ligne.largeurMax }} />}
    </div>
  );
}
