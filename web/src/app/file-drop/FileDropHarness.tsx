import { useEffect, useState } from 'react';
import { onFileDrop, readDroppedFile } from '@/platform/file-drop';

type Received = { path: string; read: string };

/** Test page: lists every file dropped onto the window with what reading it gave. */
export function FileDropHarness() {
  const [received, setReceived] = useState<Received[]>([]);

  useEffect(() => {
    const listening = onFileDrop(({ paths }) => {
      for (const path of paths) {
        readDroppedFile(path, 'archivo')
          .then((file) => `${file.name}: ${file.size} bytes`)
          .catch((error: unknown) => `error: ${String(error)}`)
          .then((read) => setReceived((list) => [...list, { path, read }]));
      }
    });
    return () => {
      listening.then((stop) => stop());
    };
  }, []);

  return (
    <main className="p-6">
      <h1 className="text-lg font-semibold">Archivos soltados</h1>
      <ul>
        {received.map((entry, index) => (
          <li key={index} data-path={entry.path}>
            {entry.read}
          </li>
        ))}
      </ul>
    </main>
  );
}
