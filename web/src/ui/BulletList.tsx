// Lines of text as a bulleted list (missing fields, refusals, consequences).

export function BulletList({ lines }: { lines: string[] }) {
  return (
    <ul className="list-disc pl-5">
      {lines.map((line) => (
        <li key={line}>{line}</li>
      ))}
    </ul>
  );
}
