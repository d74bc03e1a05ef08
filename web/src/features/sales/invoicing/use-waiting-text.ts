import { useEffect, useState } from 'react';

const waitingTexts = ['Por favor espera...', 'Esto puede tardar unos momentos...', 'Estamos procesando tu solicitud...', 'Casi listo...', 'Gracias por tu paciencia...'];

/** While `running`, a reassuring text that changes every 3 s. */
export function useWaitingText(running: boolean): string {
  const [text, setText] = useState(waitingTexts[0]);
  useEffect(() => {
    if (!running) return undefined;
    setText(waitingTexts[0]);
    const timer = setInterval(() => setText(waitingTexts[Math.floor(Math.random() * waitingTexts.length)]), 3000);
    return () => clearInterval(timer);
  }, [running]);
  return text;
}
