import { fireEvent, render, screen } from '@testing-library/react';
import { useState } from 'react';
import { Checkbox } from './fields';
import { Switch } from './switch';

// Inside a form, as the screens use them: each control keeps its state in the
// form's own state and draws no hidden input beside it.
function FormWithControls({ onSubmit }: { onSubmit: () => void }) {
  const [visible, setVisible] = useState(true);
  const [chosen, setChosen] = useState<boolean | 'indeterminate'>('indeterminate');
  return (
    <form
      onSubmit={(event) => {
        event.preventDefault();
        onSubmit();
      }}
    >
      <Switch aria-label="Visible" checked={visible} onCheckedChange={setVisible} />
      <Checkbox aria-label="Elegido" checked={chosen} onCheckedChange={setChosen} />
    </form>
  );
}

describe('switch and check box in a form', () => {
  it('toggle on a click, say their state, send no form and draw no hidden input', () => {
    const submitted = vi.fn();
    const { container } = render(<FormWithControls onSubmit={submitted} />);
    expect(container.querySelectorAll('input')).toHaveLength(0);
    const visible = screen.getByRole('switch', { name: 'Visible' });
    const chosen = screen.getByRole('checkbox', { name: 'Elegido' });
    expect(visible).toHaveAttribute('aria-checked', 'true');
    expect(chosen).toHaveAttribute('data-state', 'indeterminate');
    fireEvent.click(visible);
    fireEvent.click(chosen);
    expect(visible).toHaveAttribute('aria-checked', 'false');
    expect(chosen).toHaveAttribute('aria-checked', 'true');
    fireEvent.click(chosen);
    expect(chosen).toHaveAttribute('data-state', 'unchecked');
    expect(submitted).not.toHaveBeenCalled();
  });
});
