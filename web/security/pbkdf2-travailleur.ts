// The worker that hashes without Web Crypto: 600,000 iterations take seconds on a
// cheap phone, during which the page keeps answering the user.
import { deriverPbkdf2, type DemandePbkdf2 } from './pbkdf2-noble';

const travailleur = self as unknown as { onmessage: ((e: MessageEvent<DemandePbkdf2>) => void) | null; postMessage: (v: unknown) => void };

travailleur.onmessage = (evenement) => {
  try {
    travailleur.postMessage({ octets: deriverPbkdf2(evenement.data) });
  } catch (erreur) {
    travailleur.postMessage({ erreur: erreur instanceof Error ? erreur.message : String(erreur) });
  }
};
